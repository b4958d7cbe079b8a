// Draws a baked skeleton, particle effect or tile map as a film strip, for whoever is making it.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkeletonNode.h"
#include "engine/effects/TileMap.h"
#include "engine/io/Files.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr float kStepSeconds = 1.0f / 60;
constexpr float kEndlessSeconds = 3;  // How much is shown of an effect that never ends.
constexpr float kLongestSeconds = 10;
constexpr float kGap = 2;
constexpr float kCaptionHeight = 22;
// The measured node stands at the centre, which leaves 10000 units on every side of its origin.
constexpr Size kMeasuringWorld{20000, 20000};

struct Options {
    std::vector<std::string> files;
    std::string output = "preview.png";
    std::string animation;
    std::string skin;
    std::string ground = "#7F9CCB";
    int frames = 8;
    float cell = 220;
    // At 0, each take keeps its own length.
    float seconds = 0;
};

/// One row of the picture.
struct Take {
    std::string title;
    // Stays 0 for a tile map, so without --seconds all its frames show time 0.
    float seconds = 0;
    // Builds a fresh node on each call, because every frame of a row needs an actor of its own.
    std::function<Node*()> start;
};

// Finds the length by playing the system to its end, which uses it up; the take therefore creates
// new ones to draw.
float measureLength(ParticleSystem& system) {
    if (system.getDuration() == ParticleSystem::kEndless) return kEndlessSeconds;
    float seconds = 0;
    // Waits for the last particle as well as the end of emission: one second of emission with
    // particles that live two seconds measures about three. The limit stops a system that goes on
    // too long.
    for (; seconds < kLongestSeconds && (system.isActive() || system.getParticleCount() > 0); seconds += kStepSeconds) {
        system.update(kStepSeconds);
    }
    return seconds;
}

/// Empty when the file cannot be loaded.
std::vector<Take> findTakes(const std::string& file, const Options& options) {
    if (files::extension(file) == ".tmx") {
        if (!TileMap::create(file)) return {};
        return {{file, 0, [file] { return TileMap::create(file); }}};
    }
    if (files::extension(file) == ".plist") {
        ParticleSystem* system = ParticleSystem::create(file);
        if (!system) return {};
        return {{file, measureLength(*system), [file] { return ParticleSystem::create(file); }}};
    }

    // Any other extension is taken for a skeleton, with its atlas beside it under the same name:
    // hero.json needs hero.atlas.
    const std::string atlas = file.substr(0, file.rfind('.')) + ".atlas";
    const SkeletonNode* skeleton = SkeletonNode::create(file, atlas);
    std::vector<Take> takes;
    // A skeleton that fails to load and an --animation that matches no name both give an empty
    // list, which preview treats as a failure. With several skeletons, each must therefore have
    // the named animation.
    for (const std::string& name : skeleton ? skeleton->getAnimationNames() : std::vector<std::string>()) {
        if (!options.animation.empty() && name != options.animation) continue;
        // The lambda outlives this call, so it holds copies. Naming the skin in the capture copies
        // that one string rather than the whole Options.
        takes.push_back({file + "  " + name, skeleton->getAnimationDuration(name), [=, skin = options.skin] {
                             SkeletonNode* node = SkeletonNode::create(file, atlas);
                             if (!skin.empty()) node->setSkin(skin);
                             node->setAnimation(0, name, false);
                             return node;
                         }});
    }
    return takes;
}

/// The box around all that the node draws, and around its origin.
Rect measure(Node& node) {
    // This renderer serves only to collect vertices; nothing is painted. The centre added by the
    // translation is taken off each vertex again, so the box is relative to the node's origin.
    Renderer renderer;
    renderer.begin(kMeasuringWorld, {0, 0, int(kMeasuringWorld.width), int(kMeasuringWorld.height)});
    node.visit(renderer, Affine::translation(kMeasuringWorld.center()));
    Rect bounds;
    for (const Vertex& vertex : renderer.getDrawList().vertices) {
        bounds = bounds.united({vertex.position - kMeasuringWorld.center(), {}});
    }
    return bounds;
}

void addCaption(Node& parent, const std::string& text, Vec2 corner) {
    Label* label = Label::createWithSystemFont(text, "", 14);
    label->setAnchorPoint({0, 0});
    label->setPosition(corner);
    parent.addChild(label, 1);
}

Node* makeCell(Node& actor, const Rect& bounds, float side, Color4B ground) {
    ui::Layout* cell = ui::Layout::create();
    cell->setContentSize({side, side});
    cell->setClippingEnabled(true);
    cell->addChild(LayerColor::create(ground, {side, side}));

    // One scale fits the longer side into 96% of the cell: a 400 by 100 box in a cell of 220 gets
    // 211.2 / 400 = 0.528. The floor of 1 avoids dividing by zero when nothing was drawn.
    const float scale = side * 0.96f / std::max({bounds.size.width, bounds.size.height, 1.0f});
    actor.setScale(scale);
    // Puts the centre of the box, not the origin, in the middle of the cell. For a box from x 0 to
    // 400 at scale 0.528, the origin lands at 110 - 105.6 = 4.4.
    actor.setPosition(Vec2(side, side) / 2 - bounds.center() * scale);
    cell->addChild(&actor);

    DrawNode* origin = DrawNode::create();
    origin->drawDot(actor.getPosition(), 1.5f, {1, 0, 0, 0.7f});
    cell->addChild(origin);
    return cell;
}

// Works in two passes: every actor is advanced and measured before any is placed, since all cells
// share the united box. The same scale and offset across the row keep movement and growth
// comparable between frames.
Node* makeRow(const Take& take, const Options& options) {
    const float seconds = options.seconds > 0 ? options.seconds : take.seconds;
    // The first frame is at 0 and the last at the full length: 8 frames over 1.4 seconds are 0.2
    // apart. A single frame divides by 1 and shows time 0.
    const auto timeOf = [&](int frame) { return seconds * frame / std::max(options.frames - 1, 1); };
    std::vector<Node*> actors;
    Rect bounds;
    for (int frame = 0; frame < options.frames; ++frame) {
        Node* actor = actors.emplace_back(take.start());
        // Each actor replays from its start in fixed steps, so a frame at 0.2 seconds takes 12
        // updates. Measuring must come before makeCell, which scales and moves the actor.
        for (long step = std::lround(timeOf(frame) / kStepSeconds); step > 0; --step) actor->update(kStepSeconds);
        bounds = bounds.united(measure(*actor));
    }

    Node* row = Node::create();
    const Color4B ground =
        Color3B::hex(std::strtoul(options.ground.c_str() + options.ground.starts_with('#'), nullptr, 16));
    for (int frame = 0; frame < options.frames; ++frame) {
        Node* cell = makeCell(*actors[frame], bounds, options.cell, ground);
        cell->setPositionX(frame * (options.cell + kGap));
        addCaption(*cell, format("%.2f", timeOf(frame)), {4, 2});
        row->addChild(cell);
    }
    // The extents are in the asset's own units, before scaling, and relative to its origin.
    addCaption(*row,
               format("%s    x %.0f to %.0f, y %.0f to %.0f", take.title.c_str(), bounds.minX(), bounds.maxX(),
                      bounds.minY(), bounds.maxY()),
               {4, options.cell + 1});
    return row;
}

int preview(const Options& options) {
    std::vector<Take> takes;
    for (const std::string& file : options.files) {
        // One file without takes ends the run before anything is drawn, so no partial sheet is
        // written.
        const std::vector<Take> found = findTakes(file, options);
        if (found.empty()) {
            std::fprintf(stderr, "Nothing to show in %s\n", file.c_str());
            return EXIT_FAILURE;
        }
        takes.insert(takes.end(), found.begin(), found.end());
    }

    const float rowHeight = options.cell + kCaptionHeight;
    // The gap lies only between cells, so the last one is taken off: 8 cells of 220 make 8 * 222 -
    // 2 = 1774.
    const Size size(options.frames * (options.cell + kGap) - kGap, takes.size() * rowHeight);
    Node* sheet = Node::create();
    for (const Take& take : takes) {
        Node* row = makeRow(take, options);
        // Y grows upwards, so the first take goes highest. The count is read before the row is
        // added: with two rows of 242, they sit at 242 and 0.
        row->setPositionY(size.height - (sheet->getChildrenCount() + 1) * rowHeight);
        sheet->addChild(row);
    }

    RenderTexture picture(size);
    if (picture.render(*sheet, Color3B::hex(0x27324D)) && picture.toImage().saveToFile(options.output))
        return EXIT_SUCCESS;
    std::fprintf(stderr, "Cannot draw %s\n", options.output.c_str());
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws baked effects as film strips: one row for each animation, with a red dot at its origin.");
    app.option_defaults()->always_capture_default();
    app.add_option("files", options.files, "Assets: skeletons (.json), particles (.plist), tile maps (.tmx)")
        ->required();
    app.add_option("-o,--output", options.output, "The PNG to write");
    app.add_option("-a,--animation", options.animation, "Only this animation");
    app.add_option("--skin", options.skin, "The skeletons' skin");
    app.add_option("--ground", options.ground, "The colour behind the effect");
    // The lower bound of 1 keeps the sheet at least one cell wide.
    app.add_option("--frames", options.frames, "Pictures in a row")->check(CLI::Range(1, 32));
    app.add_option("--cell", options.cell, "The side of each, in pixels")->check(CLI::Range(32, 4096));
    app.add_option("--seconds", options.seconds, "How much time a row spans; all of it unless told");
    CLI11_PARSE(app, argc, argv);

    // Seeded before any effect is created, so that what draws on this generator repeats from run
    // to run.
    random::seed(1);
    // Fixes a relative name to the working directory here, so saveToFile receives a full path.
    options.output = std::filesystem::absolute(options.output);
    return preview(options);
}
