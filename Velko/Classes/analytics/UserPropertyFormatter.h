#pragma once

#include <string>
#include <vector>

/// From `lowerBound` up, values are rounded toward zero to multiples of `step`.
struct UserPropertyPrecision {
    int lowerBound = 0;
    int step = 1;
};

/// Rounds an integer user property into coarse buckets, for a sink that can only group by exact value.
class UserPropertyFormatter {
public:
    /// `buckets` ascend by lower bound. Replaces the property's earlier formatter.
    static void setFormatter(const std::string& name, std::vector<UserPropertyPrecision> buckets);
    /// One that rounds nothing, when the property has none of its own.
    static const UserPropertyFormatter& getFormatter(const std::string& name);

    explicit UserPropertyFormatter(std::vector<UserPropertyPrecision> buckets) : _buckets(std::move(buckets)) {}

    std::string format(int value) const;

private:
    std::vector<UserPropertyPrecision> _buckets;
};
