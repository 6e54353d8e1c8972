// The carbon bar's stages, fill and slide, the music by stage, and the two rate bars.
#include <gtest/gtest.h>

#include "DemoGameCore/logic/Identifiers.h"
#include "PanelTestFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionManager.h"
#include "panels/PanelScenes.h"
#include "panels/StatusBarController.h"

namespace panelstest {
namespace {

// Scene and helpers for the status bar tests. The helpers read through bars, which is null until
// startBars has run.
class StatusBars : public PanelTest {
protected:
    // testLines: dividing lines (0, 100, 200, 300) and bar 1 400 wide, set before the first frame.
    void startBars(bool testLines) {
        start([testLines](engine::ObjectBuilder& canvas, const panels::PanelArt& art) {
            panels::buildStatusBars(canvas, art);
            engine::SceneObject& root = canvas.object().require(panels::STATUS_BARS_OBJECT);
            if (testLines) {
                // The lines and the width are set while the canvas is being built because the
                // controller measures its bars and takes its minimum and maximum on the first
                // frame, which start runs before returning.
                root.requireComponent<StatusBarController>().carbonBarDividingLines = {0.0f, 100.0f, 200.0f,
                                                                                       300.0f};
                root.require("CarbonBar/Fill/Bar1")
                    .requireComponent<engine::UiRect>()
                    .setSizeDelta({400.0f, 16.0f});
            }
        });
        bars = &component<StatusBarController>(panels::STATUS_BARS_OBJECT);
        // The controller gets the play screen first, since the area change that follows makes it
        // look up the actors of the screen's area.
        bars->postTemplateInitialization(screen);
        bars->onGameAreaChange(std::nullopt, GameArea::AREA_SINGLE);
    }
    engine::SceneObject& bar(int i) { return *bars->carbonBars[static_cast<std::size_t>(i)]; }
    float fill(int i) { return bar(i).requireComponent<engine::Image>().fillAmount(); }
    // Counting the visible bars lets a test show that the other two are hidden, where checking
    // only the expected bar would miss a leftover one.
    int shownBars() {
        int shown = 0;
        for (int i = 0; i < 3; ++i) shown += bar(i).activeSelf() ? 1 : 0;
        return shown;
    }
    float lineFill(engine::SceneObject* rateBar) {
        return rateBar->require("Line").requireComponent<engine::Image>().fillAmount();
    }
    // Takes the first construction of the prototype, so the starter map must contain at least one;
    // front() on an empty list is undefined.
    std::shared_ptr<BaseConstruction> actor(const std::string& prototypeId) {
        return context().constructionManager->getConstructionsOfPrototype(prototypeId).front();
    }

    StatusBarController* bars = nullptr;
};

TEST_F(StatusBars, FirstFrameShowsStageZeroAndMeasuresTheBars) {
    startBars(true);
    EXPECT_EQ(bars->carbonNowState, 0);
    EXPECT_EQ(shownBars(), 1);
    EXPECT_TRUE(bar(0).activeSelf());
    EXPECT_FLOAT_EQ(bars->barsWidth[1], 400.0f);
    EXPECT_FLOAT_EQ(bars->barsWidth[0], bar(0).requireComponent<engine::UiRect>().size().x);
    // The minimum and maximum are the first and last dividing lines, here 0 and 300.
    EXPECT_FLOAT_EQ(bars->carbonBarMinValue, 0.0f);
    EXPECT_FLOAT_EQ(bars->carbonBarMaxValue, 300.0f);
}

// A stage covers values above its lower line up to and including its upper one, so 100 is still
// stage 0. The fill is the value over the stage's upper line: 150 / 200 = 0.75. The bar is then
// shifted left by the unfilled part of its width: 400 * 0.25 = 100, hence x = -100.
TEST_F(StatusBars, ValuesAtAndBetweenTheDividingLines) {
    struct Case {
        float before;  // a value set first, to give a previous stage
        float value;
        int stage;
        float fill;
        // Only bar 1 has a width fixed by the test. The 250 case lands on bar 2, partly filled, so
        // its shift depends on the scene's width and is left out. At 350 the fill is 1 and the
        // shift is 0 for any width.
        float x;  // -1 for "not checked"
        std::vector<int> tracks;
    };
    // Values outside the lines are clamped for the fill: 350 counts as 300 and -50 as 0. The
    // expected tracks include the one asked for by the value set first.
    const Case cases[] = {
        {100.0f, 150.0f, 1, 0.75f, -100.0f, {0, 1}},
        {150.0f, 100.0f, 0, 1.0f, 0.0f, {1, 0}},
        // The lowest line matches no stage: the previous one stays and the music is left alone.
        {150.0f, 0.0f, 1, 0.0f, -400.0f, {1}},
        {150.0f, -50.0f, 1, 0.0f, -400.0f, {1}},
        {150.0f, 350.0f, 2, 1.0f, 0.0f, {1, 2}},
        {150.0f, 250.0f, 2, 250.0f / 300.0f, -1.0f, {1, 2}},
    };
    startBars(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // All cases share one scene, so the record is cleared before each pair of calls. Setting
        // the earlier value then gives a known previous stage, whatever the last case left behind.
        audio.tracks.clear();
        bars->SetCarbonBarValue(c.before);
        bars->SetCarbonBarValue(c.value);
        EXPECT_EQ(bars->carbonNowState, c.stage);
        EXPECT_EQ(shownBars(), 1);
        EXPECT_TRUE(bar(c.stage).activeSelf());
        EXPECT_NEAR(fill(c.stage), c.fill, 1e-6);
        if (c.x != -1.0f) {
            EXPECT_NEAR(bar(c.stage).localPosition().x, c.x, 1e-4);
        }
        EXPECT_EQ(audio.tracks, c.tracks);
        // The icon must match the stage even when the value matches none and the previous stage is
        // kept.
        EXPECT_EQ(bars->carbonStateIcons->requireComponent<engine::Image>().sprite(),
                  bars->carbonStateIconsSprite[static_cast<std::size_t>(c.stage)]);
    }
}

TEST_F(StatusBars, SwitchingStagesHidesTheOldBarAndKeepsTheBarsHeight) {
    startBars(true);
    // The height is read while bar 1 has not yet been shown, to prove that the slide changes x
    // only.
    const float y = bar(1).localPosition().y;
    bars->SetCarbonBarValue(50.0f);
    // Stage 0 was already showing, yet its track is requested: the music call follows each value
    // that matches a stage, not just a change of stage. The exact match also shows that startup
    // requested nothing.
    EXPECT_EQ(audio.tracks, std::vector<int>{0});
    bars->SetCarbonBarValue(150.0f);
    EXPECT_FALSE(bar(0).activeSelf());
    EXPECT_TRUE(bar(1).activeSelf());
    EXPECT_EQ(bars->carbonStateIcons->requireComponent<engine::Image>().sprite(),
              bars->carbonStateIconsSprite[1]);
    EXPECT_EQ(audio.tracks, (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(bar(1).localPosition().y, y);
    EXPECT_FLOAT_EQ(bar(1).localPosition().z, 0.0f);
}

// Here the scene's own dividing lines apply, with upper ends 20,000, 60,000 and 100,000. So 20,001
// is the first value of stage 1, with a fill of 20001 / 60000, and 250,000 is clamped to a full
// bar. At 0 no stage matches, so stage 2 stays with an empty bar.
TEST_F(StatusBars, FollowsStoredCarbonAcrossTheSceneStagesWithTheMusic) {
    startBars(false);
    struct Step {
        int64_t carbon;
        int stage;
        float fill;
    };
    const Step walk[] = {
        {10000, 0, 0.5f}, {20000, 0, 1.0f},     {20001, 1, 20001.0f / 60000.0f},
        {60000, 1, 1.0f}, {60001, 2, 0.60001f}, {250000, 2, 1.0f},
        {0, 2, 0.0f},     {5000, 0, 0.25f},
    };
    std::vector<int> expectedTracks;
    for (const Step& s : walk) {
        SCOPED_TRACE(s.carbon);
        setCarbon(s.carbon);
        // The logic frame is what carries the stored carbon to the bar; setCarbon alone does not
        // change the display.
        bars->onLogicFrame();
        EXPECT_EQ(bars->carbonNowState, s.stage);
        EXPECT_NEAR(fill(s.stage), s.fill, 1e-5);
        const float width = bars->barsWidth[static_cast<std::size_t>(s.stage)];
        // The width is the one measured on the first frame. A quarter-full bar therefore sits
        // three quarters of its width to the left.
        EXPECT_NEAR(bar(s.stage).localPosition().x, -(width * (1.0f - fill(s.stage))), 1e-3);
        // Zero carbon matches no stage and requests no track. The other steps each request one,
        // repeats included, giving 0, 0, 1, 1, 2, 2, 0.
        if (s.carbon != 0) expectedTracks.push_back(s.stage);
    }
    EXPECT_EQ(audio.tracks, expectedTracks);
}

TEST_F(StatusBars, RateBarsShowTheActorsProficiencyClamped) {
    startBars(false);
    const auto government = actor(ConstructionPrototypeId::GOVERNMENT);
    const auto organization = actor(ConstructionPrototypeId::ORGANIZATION);
    // The fill is proficiency / 100 kept within 0 and 1. The organization gets 100 minus the
    // government's value, so both bars meet the same limits from opposite ends: 150 gives 1 and 0,
    // -5 gives 0 and 1, 40 gives 0.4 and 0.6.
    const std::pair<int, float> cases[] = {{150, 1.0f}, {-5, 0.0f}, {40, 0.4f}};
    for (const auto& [proficiency, expected] : cases) {
        government->saveData.proficiency = proficiency;
        organization->saveData.proficiency = 100 - proficiency;
        bars->onLogicFrame();
        EXPECT_FLOAT_EQ(lineFill(bars->GovernmentBar), expected) << proficiency;
        EXPECT_FLOAT_EQ(lineFill(bars->EnvironmentalBar),
                        std::clamp((100.0f - static_cast<float>(proficiency)) / 100.0f, 0.0f, 1.0f))
            << proficiency;
    }
}

TEST_F(StatusBars, WithoutTheActorsTheRateBarsStayAsTheyAre) {
    startBars(false);
    // The area is changed on the screen before the controller is told, so its new lookup finds no
    // actors there.
    screen.currentArea = "ENUM_AREA@NOWHERE";
    bars->onGameAreaChange(GameArea::AREA_SINGLE, screen.currentArea);
    bars->SetGovernmentBarValue(0.3f);
    bars->SetEnvironmentalBarValue(0.6f);
    // With actors present this frame would overwrite both fills with their proficiencies. Without
    // them the values set by hand must survive.
    bars->onLogicFrame();
    EXPECT_FLOAT_EQ(lineFill(bars->GovernmentBar), 0.3f);
    EXPECT_FLOAT_EQ(lineFill(bars->EnvironmentalBar), 0.6f);
}

TEST_F(StatusBars, TheTryingComponentSetsTheBarsEveryFixedStep) {
    startBars(true);
    engine::SceneObject& root = object(panels::STATUS_BARS_OBJECT);
    auto& tryer = root.addComponent<StatusBarTest>();
    tryer.statusBarController = bars;
    tryer.value = 250.0f;
    tryer.rate1 = 0.5f;
    tryer.rate2 = 2.0f;
    // One long frame of 0.1 s, enough for the component's fixed step to run. The value 250 lies
    // between 200 and 300, so it selects stage 2, and rate2 = 2 is clamped to a full bar.
    step(0.1);
    EXPECT_EQ(bars->carbonNowState, 2);
    EXPECT_FLOAT_EQ(lineFill(bars->GovernmentBar), 0.5f);
    EXPECT_FLOAT_EQ(lineFill(bars->EnvironmentalBar), 1.0f);
}

}  // namespace
}  // namespace panelstest

namespace panelstest {
namespace {

class BarReadouts : public StatusBars {
protected:
    std::string readoutText() {
        return object(std::string(panels::STATUS_BARS_OBJECT) + "/Readout/Text")
            .requireComponent<engine::Text>()
            .text();
    }
    bool readoutShown() { return object(std::string(panels::STATUS_BARS_OBJECT) + "/Readout").activeSelf(); }
    engine::Vec2 barCentre(const char* bar) {
        return centreOf(std::string(panels::STATUS_BARS_OBJECT) + "/" + bar);
    }
};

TEST_F(BarReadouts, HoverOrTapTellsTheCarbonAndItsStageAndTheActorsProficiencyInBothLanguages) {
    struct Case {
        Language language;
        const char* carbon;
        const char* government;
        const char* organization;
    };
    const Case cases[] = {
        // The actors' shares say what they mean and what comes of them at 100 %.
        {Language::EN, "Carbon: 65,000 (High 1)",
         "Government: 73% of the way to its next check. At 100% it rewards low carbon and fines high carbon.",
         "Environmental organization: 40% of the way to its next action. At 100% it shuts a factory down if "
         "carbon is above 100,000."},
        {Language::CN, "碳：65,000（高 1）", "政府：下次检查进度73%。满100%时，低碳给予奖励，高碳处以罚款。",
         "环保组织：下次行动进度40%。满100%时，若碳超过100,000，将关停一座工厂。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carbon);
        // The language is chosen when the scene is built, so each pass tears the fixture down and
        // sets it up again. Pointers into the old scene, bars included, must be fetched anew.
        TearDown();
        SetUp();
        start([](engine::ObjectBuilder& canvas,
                 const panels::PanelArt& art) { panels::buildStatusBars(canvas, art); },
              c.language);
        bars = &component<StatusBarController>(panels::STATUS_BARS_OBJECT);
        bars->postTemplateInitialization(screen);
        bars->onGameAreaChange(std::nullopt, GameArea::AREA_SINGLE);
        setCarbon(65000);
        actor(ConstructionPrototypeId::GOVERNMENT)->saveData.proficiency = 73;
        actor(ConstructionPrototypeId::ORGANIZATION)->saveData.proficiency = 40;
        EXPECT_FALSE(readoutShown());

        // A hover on a desktop.
        inject().pointerMove(barCentre("CarbonBar"));
        step();
        ASSERT_TRUE(readoutShown());
        EXPECT_EQ(readoutText(), c.carbon);
        saveScreenshot(c.language == Language::EN ? "carbon_readout_en" : "carbon_readout_cn");
        // It follows the game while shown.
        setCarbon(12000);
        // The pointer has not moved, so the new number shows that a logic frame refreshes an open
        // readout.
        bars->onLogicFrame();
        EXPECT_NE(readoutText().find("12,000"), std::string::npos);
        setCarbon(65000);
        // This point lies outside the three bars, and moving there closes the readout.
        inject().pointerMove({600.0f, 300.0f});
        step();
        EXPECT_FALSE(readoutShown());

        // Taps on a phone.
        click(barCentre("GovernmentBar"));
        EXPECT_TRUE(readoutShown());
        EXPECT_EQ(readoutText(), c.government);
        // Clicking a second bar while the readout is open replaces its text; no click elsewhere is
        // needed in between.
        click(barCentre("EnvironmentalBar"));
        EXPECT_EQ(readoutText(), c.organization);
        click({600.0f, 300.0f});
        EXPECT_FALSE(readoutShown());
    }
}

// The readout names five stages where the bar has three. Upper ends are inclusive here too: 20,000
// is Low and 20,001 Medium, 100,000 is High 2 and 100,001 High 3.
TEST_F(BarReadouts, TheCarbonFollowsTheNumberDisplayAndEveryStageHasItsName) {
    startBars(false);
    PlayerSettings settings;
    // The controller keeps a pointer to these settings, so the later change of notation takes
    // effect without assigning it again.
    bars->settings = &settings;
    const std::pair<int64_t, const char*> stages[] = {
        {20000, "Carbon: 20,000 (Low)"},      {20001, "Carbon: 20,001 (Medium)"},
        {80000, "Carbon: 80,000 (High 1)"},   {100000, "Carbon: 100,000 (High 2)"},
        {100001, "Carbon: 100,001 (High 3)"},
    };
    for (const auto& [carbon, line] : stages) {
        setCarbon(carbon);
        // The line is asked for without a logic frame or a hover in between, so it has to be made
        // from the carbon stored at that moment.
        EXPECT_EQ(bars->readoutLine(StatusBarController::Readout::CARBON), line);
    }
    settings.numberNotation = NumberNotation::SHORT;
    setCarbon(1234567);
    EXPECT_EQ(bars->readoutLine(StatusBarController::Readout::CARBON), "Carbon: 1.23M (High 3)");
}

}  // namespace
}  // namespace panelstest
