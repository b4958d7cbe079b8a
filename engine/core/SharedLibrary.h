#pragma once

#include <string>

namespace engine {

/// A library opened while the game runs instead of with the program, for one that the launch should not wait for.
/// It stays open until exit, so the functions found in it stay valid. Its functions are bound as they are first
/// called, as the program's own are: binding them all at once would hold every other thread's library loading up.
class SharedLibrary {
public:
    /// Logs one line, which ends in the consequence, when the library cannot be opened; every find() then fails.
    SharedLibrary(const char* soname, const char* consequence);

    /// Sets the pointer to the library's function of that name, or logs one line as the constructor does, leaves it
    /// null and fails every later find(). The pointer's type must be the function's.
    template <class Function>
    void find(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(findAddress(name));
    }

    /// True when the library was opened and every function asked for was found.
    bool isWhole() const { return _handle && _whole; }

private:
    void* findAddress(const char* name);

    std::string _soname;
    std::string _consequence;
    void* _handle = nullptr;
    bool _whole = true;
};

/// The base of a table of one library's functions, which fills itself in its `load` from a SharedLibrary: false when
/// the library or one of the functions is missing, which has been logged.
template <class Table>
struct LoadedTable {
    /// Loaded by the first call, from whichever thread, while any other caller waits; null from then on when the
    /// library cannot be loaded.
    static const Table* get() {
        static const Table* const table = [] {
            static Table functions;
            return functions.load() ? &functions : nullptr;
        }();
        return table;
    }
};

}  // namespace engine
