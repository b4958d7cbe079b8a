#pragma once

#include <string>
#include <vector>

#include "engine/text/Label.h"

namespace voui {

/// A word of praise or comfort, chosen by chance, in the upper part of the screen.
class CongratsWord : public engine::Label {
public:
    enum class Type { kGood, kGreat, kNearMiss };

    static std::string getRandomCongrats(Type type);

    bool init(Type type);
};

/// Each list is translated when it is first asked for, and stays in that language.
const std::vector<std::string>& getCongrats(CongratsWord::Type type);

}  // namespace voui
