/*
 * Plays parsed commands against a GameControls, one frame at a time. playScript walks the lines
 * and playCommand visits the variant with CommandPlayer, whose overloads convert design points to
 * view coordinates and call the controls. A non-empty string means failure and stops the script.
 */
#include "script/player.h"

namespace script {
namespace {

// One overload per alternative of Command: std::visit does not compile if a newly added command
// has none.
struct CommandPlayer {
    GameControls& controls;

    // Asks for the surface size at each delivery, so a size that changes during a script is taken
    // into account.
    ViewPoint view(DesignPoint point) const { return designToView(point, controls.surfaceSize()); }

    // Delivers the input first so that the frame that follows can react to it. The result is
    // always empty, which lets callers return it directly as success.
    template <typename Delivery>
    std::string thenFrame(Delivery deliver) const {
        deliver();
        controls.frame();
        return {};
    }

    std::string operator()(const command::Wait& c) const {
        for (int i = 0; i < c.frameCount(); ++i) {
            controls.frame();
        }
        return {};
    }
    std::string operator()(const command::Tap& c) const {
        thenFrame([&] { controls.touchDown(view(c.at)); });
        return thenFrame([&] { controls.touchUp(view(c.at)); });
    }
    std::string operator()(const command::Down& c) const {
        return thenFrame([&] { controls.touchDown(view(c.at)); });
    }
    std::string operator()(const command::Move& c) const {
        return thenFrame([&] { controls.touchMove(view(c.at)); });
    }
    std::string operator()(const command::Up& c) const {
        return thenFrame([&] { controls.touchUp(view(c.at)); });
    }
    std::string operator()(const command::Drag& c) const {
        thenFrame([&] { controls.touchDown(view(c.from)); });
        // Starts at 1 because the touch down already stands at `from`. From x 100 to 200 in 4
        // moves gives 125, 150, 175 and 200; with down and up the drag takes 6 frames.
        for (int i = 1; i <= c.moves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(c.moves);
            const DesignPoint at{c.from.x + (c.to.x - c.from.x) * t,
                                 c.from.y + (c.to.y - c.from.y) * t};
            thenFrame([&] { controls.touchMove(view(at)); });
        }
        return thenFrame([&] { controls.touchUp(view(c.to)); });
    }
    std::string operator()(const command::Back&) const {
        return thenFrame([&] { controls.backKey(); });
    }
    std::string operator()(const command::Pause&) const {
        return thenFrame([&] { controls.pause(); });
    }
    std::string operator()(const command::Resume&) const {
        return thenFrame([&] { controls.resume(); });
    }
    std::string operator()(const command::SurfaceLost&) const {
        return thenFrame([&] { controls.surfaceLost(); });
    }
    std::string operator()(const command::HostCall& c) const {
        return thenFrame([&] { controls.hostCall(c.method, c.text); });
    }
    std::string operator()(const command::StoreBool& c) const {
        return thenFrame([&] { controls.storeBool(c.key, c.value); });
    }
    std::string operator()(const command::Shot& c) const { return controls.shot(c.name); }
};

}  // namespace

std::string playCommand(const Command& command, GameControls& controls) {
    return std::visit(CommandPlayer{controls}, command);
}

std::string playScript(const Script& script, GameControls& controls) {
    for (const ScriptLine& line : script.lines) {
        // Only a shot can produce a failure here; the other overloads return an empty string.
        const std::string failure = playCommand(line.command, controls);
        if (!failure.empty()) {
            return script.fileName + ":" + std::to_string(line.line) + ": " + failure;
        }
    }
    return {};
}

}  // namespace script
