/*
 * Cuts an uploaded form into its fields by moving a view along the body from one boundary to the
 * next, so that only the boundary, the names and the values are copied.
 */
#include "server/Multipart.h"

namespace server {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

/// What follows `opening` in `text`, up to `closing` or the end; empty when there is no `opening`.
std::string between(std::string_view text, std::string_view opening, char closing) {
    const std::size_t start = text.find(opening);
    if (start == kNowhere) return {};
    text.remove_prefix(start + opening.size());
    return std::string(text.substr(0, text.find(closing)));
}

}  // namespace

std::map<std::string, Request::FormPart> parseForm(std::string_view contentType, std::string_view body) {
    std::string boundary = between(contentType, "boundary=", ';');
    std::erase(boundary, '"');
    // With an empty boundary, any "--" in the body would count as a separator.
    if (!contentType.starts_with("multipart/form-data") || boundary.empty()) return {};

    constexpr std::string_view kBlankLine = "\r\n\r\n";
    const std::string opening = "--" + boundary;
    std::map<std::string, Request::FormPart> form;
    for (std::size_t start = body.find(opening); start != kNowhere;) {
        body.remove_prefix(start + opening.size());
        if (body.starts_with("--")) return form;

        const std::size_t headEnd = body.find(kBlankLine);
        if (headEnd == kNowhere) break;
        const std::string_view head = body.substr(0, headEnd);
        body.remove_prefix(headEnd + kBlankLine.size());

        const std::size_t end = body.find("\r\n" + opening);
        if (end == kNowhere) break;
        // The space before `name` keeps the search from matching inside `filename`. A field that
        // is sent twice keeps its last value.
        form[between(head, " name=\"", '"')] = {between(head, " filename=\"", '"'), std::string(body.substr(0, end))};
        // Past the line break only, so that the next round starts at the boundary's own dashes.
        start = end + 2;
    }
    return {};
}

}  // namespace server
