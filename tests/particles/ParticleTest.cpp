/*
 * Plays particle effects on a bare stage. The shipped effects must load and show something, while
 * small effect texts written by the tests check timing, inheritance and error reports. These texts
 * go into the writable folder, which SetUp puts on the search path, and are then loaded by name.
 * The expected counts follow from the rates and lifetimes in the text and the time the stage is
 * advanced.
 */
#include "engine/io/Files.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Stage.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

struct ParticleTest : testing::Test {
    Stage stage;

    void SetUp() override { Files::addSearchPath(Files::writableFolder()); }
    static void write(const std::string& name, std::string_view text) {
        Files::writeAtomically(Files::writableFolder() + "effects/" + name + ".fx", text);
        // Tests may write the same name again, as the malformed effects do; a cached file would
        // then hide the new text.
        Files::purgeCache();
    }
};

TEST_F(ParticleTest, EveryShippedEffectLoadsAndShowsSomething) {
    const std::vector<std::string> files = Files::list("effects");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        if (!file.ends_with(".fx")) continue;
        auto& system = stage.scene().add<ParticleSystem>("Particle3D/scripts/" + file);
        stage.advance(.2);
        EXPECT_GT(system.particleCount(), 0u) << file;
        system.removeFromParent();
    }
}

TEST_F(ParticleTest, EmitsOnScheduleAndCanBePausedStoppedAndRestarted) {
    write("schedule", "emitter once burst=3 life=1\nemitter stream rate=10 delay=0.5 duration=1 life=2");
    auto& system = stage.scene().add<ParticleSystem>("schedule");
    stage.advance(.4);
    EXPECT_EQ(system.particleCount(), 3u);
    system.pause();
    stage.advance(5);
    system.resume();
    stage.advance(1.5);
    // The effect is 1.9 seconds old, as the pause does not count. The burst of 3 died at 1.0; the
    // stream gave 10 particles between 0.5 and 1.5, and each lives for 2 seconds.
    EXPECT_EQ(system.particleCount(), 10u);
    stage.advance(2);
    EXPECT_TRUE(system.finished());

    system.restart();
    stage.advance(.4);
    EXPECT_EQ(system.particleCount(), 3u);
    // Stopped at 0.4, before the stream begins at 0.5. The burst dies out at 1.0, so by 1.2 the
    // system has removed itself.
    system.stop().removeWhenFinished();
    stage.advance(.8);
    EXPECT_EQ(stage.scene().childCount(), 0u);
}

TEST_F(ParticleTest, DerivedEffectsScaleTintAndOverrideTheirBase) {
    write("parent", "emitter a size=2,4 speed=10 colors=ffffff,ff0000\nemitter b burst=1");
    write("child", "from parent scale=3 tint=0000ff\nemitter a speed=1\nemitter c");
    const auto effect = ParticleEffect::load("child");
    ASSERT_EQ(effect->emitters.size(), 3u);
    const Emitter& changed = effect->emitters[0];
    EXPECT_EQ(changed.size, glm::vec2(6, 12));
    // The child's own speed replaces the inherited one and is not scaled by 3. The tint turns red
    // to blue but leaves white as it is, so it is no plain multiplication.
    EXPECT_EQ(changed.speed, glm::vec2(1));
    EXPECT_EQ(changed.colors, (std::vector<glm::vec4>{{1, 1, 1, 1}, {0, 0, 1, 1}}));
}

TEST_F(ParticleTest, MalformedEffectsNameTheirLine) {
    for (const std::string line :
         {"emitter a size=big", "emitter a at=1,2", "emitter a colors=", "emitter a life=0", "emitter a rate=nan",
          "emitter a every=1e-9", "emitter a shape=cube", "emitter a siz", "from broken", "from nowhere", "emi"}) {
        write("broken", "# A comment\n" + line);
        const CapturedLog log;
        auto& system = stage.scene().add<ParticleSystem>("broken");
        stage.tick();
        EXPECT_TRUE(!system.loaded() && log.hasDiagnostic("effects/broken.fx:2")) << line;
    }
}

} // namespace
} // namespace sortie
