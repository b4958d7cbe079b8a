#pragma once

#include "engine/render/LayerColor.h"

class Bowl;

/// Dims the screen, presents the lucky-draw ticket and flies it into the truck, where the ticket stays. The overlay
/// takes all touches, and removes itself at the end.
class LuckyTicket : public engine::LayerColor {
public:
    static constexpr const char* kTicketName = "lucky_ticket";

    bool init(Bowl* bowl, std::function<void()> done);

private:
    void makeTicket();
    void shine();
    void fly();
    void land();
    void settle();

    engine::RefPtr<Bowl> _bowl;
    engine::Node* _ticket = nullptr;
    engine::Node* _label = nullptr;
    engine::Node* _light = nullptr;
};
