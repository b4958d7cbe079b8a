#pragma once

#include <string>

#include "Velko/Classes/dialogs/DialogBase.h"

/// Says that something is not in the game yet.
class ComingSoonDialog : public orrin::DialogBase {
public:
    enum class Type { kWithPicture, kTextOnly };

    /// `text` is a string key.
    bool init(Type type, std::string text);

protected:
    void makeContent() override;

private:
    Type _type = Type::kWithPicture;
    std::string _text;
};
