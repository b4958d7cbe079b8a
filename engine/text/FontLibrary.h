#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

class BitmapFont;
class Font;
class VectorFont;

/// Opens each font once and keeps it for the life of the process.
class FontLibrary {
public:
    static FontLibrary& get();
    /// Opens the libraries that shape and draw text, for a thread that can do it while no other loads libraries; the
    /// first text opens them anyway.
    static void openLibraries();

    FontLibrary();
    ~FontLibrary();

    /// `name` is a ".ttf" or ".otf" file, or a system family that may end in a weight ("sans-serif-medium"); empty is
    /// the default family. A file that cannot be read is reported once and replaced by the system font. Null only on a
    /// system without fonts.
    Font* getFont(const std::string& name);
    /// The bold weight of a system family. A file has only its one weight.
    Font* getBoldFont(const std::string& name);
    /// Null when it cannot be read.
    Font* getBitmapFont(const std::string& file);
    /// The system's font for a character that another font lacks; null when none has it.
    VectorFont* getFallback(char32_t character, bool bold);

    /// A language tag ("ja", "ko", "zh-CN", "zh-TW"). Chinese, Japanese and Korean draw many shared characters
    /// differently; this chooses among them for text that is set from now on.
    void setLanguage(const std::string& language) { _language = language; }
    const std::string& getLanguage() const { return _language; }

private:
    Font* findSystemFont(const std::string& name);
    VectorFont* open(const std::string& path, int faceIndex);

    std::map<std::pair<std::string, int>, std::unique_ptr<VectorFont>> _faces;
    std::map<std::string, Font*> _byName;
    std::map<std::string, std::unique_ptr<BitmapFont>> _bitmapFonts;
    std::string _language = "en";
    bool _toldOfStandIn = false;
};

}  // namespace engine
