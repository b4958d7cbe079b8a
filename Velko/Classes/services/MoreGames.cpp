/*
 * Builds a store link, a package name or a social app id from a fixed table of games. Each public
 * function finds one row, by type or by package name, and answers an empty string when no row
 * matches. The table is constant, so the functions share no changing state and can be called in
 * any order.
 */
#include "Velko/Classes/services/MoreGames.h"

#include <algorithm>
#include <string_view>

#include "engine/net/Url.h"

namespace {

struct Product {
    kMoreGameProductType type;
    std::string_view storeId;
    std::string_view package;
    std::string_view secondId;
    std::string_view referrerSource;
    std::string_view referrerMedium;
    std::string_view socialAppId;
};

using enum kMoreGameProductType;

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?";

constexpr Product kProducts[] = {
    {kBlocks, "0000000001", "com.example.blocks", "000000001", "trundle", "more_games", "fb0001"},
    {kBubbles, "0000000002", "com.example.bubbles", "000000002", "trundle", "more_games", "fb0002"},
    {kCards, "0000000003", "com.example.cards", "000000003", "trundle", "more_games", "fb0003"},
    {kJigsaw, "0000000004", "com.example.jigsaw", "000000004", "trundle", "more_games", "fb0004"},
    {kMaze, "0000000005", "com.example.maze", "000000005", "trundle", "more_games", "fb0005"},
    {kNumbers, "0000000006", "com.example.numbers", "000000006", "trundle", "more_games", "fb0006"},
    {kTiles, "0000000007", "com.example.tiles", "000000007", "trundle", "more_games", "fb0007"},
    {kWords, "0000000008", "com.example.words", "000000008", "trundle", "more_games", "fb0008"},
};

// Searches the column that the member pointer names, row by row, and answers the first match or
// null. Values in a searched column have to be unique, since a second row with the same one would
// never be found.
template <class Value>
const Product* findProduct(Value Product::*field, Value wanted) {
    const Product* found = std::ranges::find(kProducts, wanted, field);
    return found == std::end(kProducts) ? nullptr : found;
}

}  // namespace

std::string getMoreGameProductUrl(kMoreGameProductType type, const std::string& campaign) {
    const Product* product = findProduct(&Product::type, type);
    if (!product) return {};
    // The referrer is a query string of its own. It is put together unescaped and then encoded
    // whole, because a bare "&" would end the store link's "referrer" parameter after
    // "utm_source".
    const std::string referrer = "utm_source=" + std::string(product->referrerSource) +
                                 "&utm_medium=" + std::string(product->referrerMedium) + "&utm_campaign=" + campaign;
    return kStorePage + ("id=" + std::string(product->package)) + "&referrer=" + engine::percentEncode(referrer);
}

std::string getProductPackageName(kMoreGameProductType type) {
    const Product* product = findProduct(&Product::type, type);
    return std::string(product ? product->package : "");
}

std::string getFbInfoByPackageName(const std::string& package) {
    // `Value` is spelled out because deduction would find both `std::string_view` from the column
    // and `std::string` from the argument, and fail.
    const Product* product = findProduct<std::string_view>(&Product::package, package);
    return std::string(product ? product->socialAppId : "");
}
