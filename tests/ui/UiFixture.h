/*
 * Gives user interface tests a stage, layouts written as XML strings and simulated touches. write
 * saves a layout and purges both caches, so that the next load reads the new text. show builds on
 * it and returns a reference that lasts while the layout stays on the stage.
 */
#pragma once

#include "engine/io/Files.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

namespace sortie {

/// A stage, and layouts written in the test.
class UiTest : public testing::Test {
protected:
    UiTest() { Files::addSearchPath(Files::writableFolder(), true); }
    ~UiTest() override { Layout::purgeCache(); }

    static void write(const std::string& name, std::string_view xml) {
        Files::writeAtomically(Files::writableFolder() + "layouts/" + name + ".xml", xml);
        Files::purgeCache();
        Layout::purgeCache();
    }

    Layout& show(std::string_view xml) {
        write("under_test", xml);
        return stage.scene().addChild(Layout::load("under_test"));
    }

    void tap(const Node& node) {
        // Taken before the touch, since a handler may remove the node.
        const Vec2 point = node.screenBox().center();
        stage.input().touchDown(point);
        stage.input().touchUp(point);
        stage.tick();
    }

    /// Moves a finger over four frames and lets go.
    void swipe(Vec2 from, Vec2 by) {
        stage.input().touchDown(from);
        for (int step = 1; step <= 4; ++step) {
            stage.input().touchMove(from + by * step / 4);
            stage.tick();
        }
        stage.input().touchUp(from + by);
    }

    Stage stage;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Rect's namespace.
inline void PrintTo(const Rect& box, std::ostream* out) {
    *out << box.x << "," << box.y << " " << box.width << "x" << box.height;
}

} // namespace sortie
