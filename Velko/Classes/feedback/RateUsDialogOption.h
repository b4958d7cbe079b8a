#pragma once

#include <cstdint>
#include <string>

namespace orrin {

/// The look of a `RateUsDialog`. The roots of its pages are scaled, so they need a centred anchor.
struct RateUsDialogOption {
    uint8_t bgOpacity = 128;
    std::string starSelectedImage = "rate/star_sel.png";
    std::string starUnselectedImage = "rate/star_unsel.png";
    /// Has the buttons "star_1" to "star_5" and "btn_close".
    std::string greetLayout = "layout/rate/rate_greet.xml";
    /// Has those too, and "btn_submit", the labels "title" and "desc", and "editbox".
    std::string commentLayout = "layout/rate/rate_comment.xml";
    /// Has "btn_ok".
    std::string thankLayout = "layout/rate/rate_thank.xml";
};

}  // namespace orrin
