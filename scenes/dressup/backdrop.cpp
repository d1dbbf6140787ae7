/*
 * Builds and switches the scenery behind the character: one backdrop sprite, a table of
 * decorations and optional snow. build() must run first, since it creates the sprites and stores
 * the layer and scales that the other methods use. After that, show() applies a background's row
 * by changing the backdrop's picture, replacing the snow and bringing in or putting away each
 * decoration. Sprites belong to the layer; this class keeps plain pointers to them, so the layer
 * must outlive their use.
 */
#include "dressup/backdrop.h"

#include <memory>
#include <string>
#include <vector>

#include "common/numbered_name.h"
#include "engine/actions.h"

namespace tinselfit {
namespace {

constexpr engine::Vec2 kBackdropPoint{384.0f, 512.0f};
constexpr int kBackdropZ = 0;

// Chains the steps a row asks for, frames, then move, then callback, into one sequence that
// repeats for ever.
std::unique_ptr<engine::Action> setUpAction(const DecorationRow& row, engine::Vec2 moveTarget,
                                            const std::function<void()>& crossingEnded) {
    std::vector<std::unique_ptr<engine::Action>> steps;
    if (row.framePattern != nullptr) {
        std::vector<std::string> frames;
        // Pictures are numbered from 1, so a frameCount of 3 uses numbers 1, 2 and 3.
        for (int frame = 1; frame <= row.frameCount; ++frame) {
            frames.push_back(numberedName(row.framePattern, frame));
        }
        steps.push_back(engine::animate(frames, row.secondsPerFrame));
    }
    if (row.moveTo) {
        // A background that places the decoration while this runs shows it at that place; the
        // move carries on from there.
        steps.push_back(engine::moveOnTo(row.moveSeconds, moveTarget));
    }
    if (row.callsCrossingRepeat) {
        // Last in the sequence, so each round's move has ended when the callback runs and the next
        // round starts after it.
        steps.push_back(engine::callFunc(crossingEnded));
    }
    // A row without steps gets no action at all; build() tests for null before running it.
    if (steps.empty()) {
        return nullptr;
    }
    return engine::repeatForever(std::make_unique<engine::Sequence>(std::move(steps)));
}

}  // namespace

void Backdrop::build(engine::Layer& layer, engine::Size windowSize, float xScale, float yScale,
                     std::function<void()> crossingEnded) {
    layer_ = &layer;
    windowSize_ = windowSize;
    xScale_ = xScale;
    yScale_ = yScale;

    auto backdrop = engine::Sprite::create(kFirstBackdropPicture);
    backdrop->setPosition(designPoint(kBackdropPoint));
    backdrop->setScaleX(xScale);
    backdrop->setScaleY(yScale);
    backdrop_ = layer.addChild(std::move(backdrop), kBackdropZ);

    // Everything here shares one z, so the table's order is also the drawing order, later rows
    // over earlier ones.
    for (const DecorationRow& row : kDecorations) {
        auto sprite = engine::Sprite::create(row.picture);
        sprite->setPosition(designPoint(row.setUpPoint));
        sprite->setScaleX(xScale);
        sprite->setScaleY(yScale);
        sprite->setVisible(!row.hiddenAtSetUp);
        engine::Sprite* added = layer.addChild(std::move(sprite), kBackdropZ);
        // The enum value is the index, so finding a decoration does not depend on its place in the
        // table.
        decorations_[static_cast<std::size_t>(row.decoration)] = added;
        // Without a moveTo the zero vector is only a filler: setUpAction() tests moveTo before it
        // uses the target.
        const engine::Vec2 moveTarget = row.moveTo ? designPoint(*row.moveTo) : engine::Vec2{};
        if (auto action = setUpAction(row, moveTarget, crossingEnded)) {
            added->runAction(std::move(action));
        }
    }
}

void Backdrop::show(const BackgroundRow& row) {
    backdrop_->setTexture(row.backdropPicture);
    replaceSnow(row.snows);
    for (const DecorationRow& decorationRow : kDecorations) {
        // Being shown is tested first, so it wins over leftWhereItIs; a decoration named only
        // there keeps its place, visibility and actions.
        if (const ShownDecoration* shown = row.find(decorationRow.decoration)) {
            bringIn(decorationRow, *shown);
        } else if (decorationRow.decoration != row.leftWhereItIs) {
            putAway(decorationRow);
        }
    }
}

void Backdrop::bringIn(const DecorationRow& row, const ShownDecoration& shown) {
    engine::Sprite& sprite = decoration(row.decoration);
    if (row.visibleOnlyWhenShown) {
        sprite.setVisible(true);
    }
    // Placed before the drift starts, so that the drift's first leg sets out from this point.
    if (shown.placeAt) {
        sprite.setPosition(designPoint(*shown.placeAt));
    }
    if (shown.driftY) {
        // A drift started earlier goes on beside this one.
        sprite.runAction(engine::repeatForever(engine::sequence(
            engine::moveTo(kDriftSeconds, designPoint({kDriftRightX, *shown.driftY})),
            engine::moveTo(kDriftSeconds, designPoint({kDriftLeftX, *shown.driftY})))));
    }
}

void Backdrop::putAway(const DecorationRow& row) {
    engine::Sprite& sprite = decoration(row.decoration);
    if (row.visibleOnlyWhenShown) {
        sprite.setVisible(false);
    }
    // The parking point is used as it stands, without the design scaling that placeAt goes
    // through.
    if (row.parkedAt) {
        sprite.setPosition(*row.parkedAt);
    }
}

void Backdrop::replaceSnow(bool snows) {
    // The old snow goes even when the new background snows too, so there is at most one system,
    // and the pointer is cleared so that it is not removed twice.
    if (snow_ != nullptr) {
        layer_->removeChild(*snow_);
        snow_ = nullptr;
    }
    if (snows) {
        auto snow = engine::ParticleSystem::create(kSnowDescription);
        snow->setPosition(windowSize_.width, windowSize_.height);
        // Added last at z 0: over the backdrop and decorations, under the character.
        snow_ = layer_->addChild(std::move(snow), kBackdropZ);
    }
}

void Backdrop::restartCrossing() {
    // Only the position changes; the sprite's running action is not stopped or started again.
    decoration(Decoration::CrossingSprite).setPosition(designPoint(kCrossingRestartPoint));
}

}  // namespace tinselfit
