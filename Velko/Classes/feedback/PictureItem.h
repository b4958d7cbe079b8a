#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace orrin {

/// The thumbnail of a picture attached to the feedback form. Its layout is a button that holds "delete_btn" and takes
/// the parameter "pic_src"; a sprite named "picture" is cropped to its shape instead of being squeezed into it.
class PictureItem : public engine::ui::Widget {
public:
    /// The one code that `onDelete` is called with.
    static constexpr int kDelete = 0;

    bool init(const std::string& layout, std::string path);

    const std::string& getPath() const { return _path; }
    /// Shows the picture over the whole screen.
    void previewPicture() const;

    std::function<void(int code)> onDelete;

private:
    std::string _path;
};

}  // namespace orrin
