#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

// An item's place in a sectioned list: a small value, compared section first.
class NSIndexPath {
public:
    constexpr NSIndexPath() = default;
    constexpr NSIndexPath(int item, int section) : section_(section), item_(item) {}

    static constexpr NSIndexPath indexPathForItem(int item, int section) { return {item, section}; }
    static constexpr NSIndexPath indexPathForRow(int row, int section) { return {row, section}; }

    constexpr int item() const { return item_; }
    constexpr int row() const { return item_; }
    constexpr int section() const { return section_; }

    constexpr auto operator<=>(const NSIndexPath&) const = default;

    std::string description() const;

private:
    int section_ = 0; // declared first so that the default ordering is section, then item
    int item_ = 0;
};

template <> struct std::hash<NSIndexPath> {
    std::size_t operator()(const NSIndexPath& path) const noexcept {
        return std::hash<long long>{}((static_cast<long long>(path.section()) << 32) ^
                                      static_cast<unsigned>(path.item()));
    }
};
