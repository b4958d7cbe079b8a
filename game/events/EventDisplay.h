#pragma once

#include <ctime>
#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

// How the events' entries and dialogs show time and progress. A node that is null or absent is passed over.

/// Shows the time left until `end`, now and every second, in place of whatever else the label was doing. Given a
/// width (design pixels), the label shrinks to it whenever the text is wider, as days and hours are in some languages.
void runCountDown(engine::Label* label, std::time_t end, float width = 0);

/// The room for the time in the race dialogs' pill, right of its clock, with a margin on either side (design pixels).
constexpr float kRacePillTimeWidth = 184;

/// 0 when there is no total.
float percentOf(int done, int total);

/// Fills in the "progress_timer" under `root`, and gives the label `labelId` its text.
void showProgress(const engine::Node* root, int done, int total, const std::string& text,
                  const char* labelId = "label_progress");
