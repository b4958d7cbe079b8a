#pragma once

struct cpSpace;

namespace engine {

/// The library's table of touching pairs only ever grows, and it walks all of it in every step. Bodies that are born in
/// a knot, each touching every other, leave it fifty times too large; this rebuilds it once they have spread out.
/// The table is keyed by addresses, so its order has no bearing on the simulation.
class ContactTable {
public:
    /// Between two steps.
    void shrinkIfSparse(cpSpace* space);

private:
    /// The most pairs since the last rebuild.
    int _peak = 0;
};

}  // namespace engine
