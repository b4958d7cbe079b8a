#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace host {

/// Lets the user choose a picture in the desktop's own dialog, which is a program of its own (zenity or kdialog), while
/// the game runs on. Destroying the chooser closes the dialog.
class FileChooser {
public:
    /// Gets the file's path, or an empty text when the user cancelled.
    using Callback = std::function<void(const std::string& path)>;

    FileChooser() = default;
    FileChooser(const FileChooser&) = delete;
    FileChooser& operator=(const FileChooser&) = delete;
    ~FileChooser() { close(); }

    bool isOpen() const { return _process > 0; }
    /// False, and `done` is never called, when neither program is installed.
    bool open(Callback done);

private:
    /// Collects what the program has printed; true once it has finished.
    bool poll();
    void close();

    pid_t _process = 0;
    int _output = -1;
    std::string _printed;
};

}  // namespace host
