/*
 * Changes the veteran's formation, UAVs, parts, runes and postings, and checks both what the
 * sandbox accepts and what the client's models show afterwards. A typical test takes the present
 * units as a Lineup, fills a Vacancy in it with a candidate and saves the result with Plane_Place.
 * Impossible lineups are built by hand, because the helpers that look for a vacancy would not
 * offer them. After each request sent through feedbackOn the formation is formatted again, so
 * later reads and vacancies start from the current state.
 */
#include "app/controller/PlacementController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/RuneController.h"
#include "app/data/FormationData.h"
#include "app/data/PlayerData.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie::PlacementController {
namespace {

constexpr Int success = 1000, levelTooLow = -2004, badFormation = -2015, doesNotFit = -2019;
constexpr Int heavensEdge = 101016101;

class Placing : public testing::Test {
protected:
    Placing() { client.logIn("900"); }

    Int feedbackOn(std::string_view message, const Value& content) {
        const Int feedback = client.ask(message, content)["feedback"].toInt();
        PlaneController::formatPlanesOn();
        return feedback;
    }
    Int save(const Lineup& lineup) { return feedbackOn("Plane_Place", lineup.toValue()); }
    // The slot is looked up anew on each call, so the id changes once a save has refilled it. A
    // test that needs the former plane must copy it first.
    static Int inHangar(Int slot) { return FormationData.planesOnHanger.at(slot).id; }

    SandboxedClient client;
};

TEST_F(Placing, AFighterTakesOverTheGridPlaceOfItsHangarSlotAndKeepsItAtTheNextLogin) {
    // This is a copy, because the save below clears the place and hangar slot of the original, and
    // its old place is needed for the comparison after the login.
    const Plane replaced = PlaneData.find(inHangar(2));
    const Int forceBefore = PlayerData.force;
    const Vacancy vacancy = fighterVacancy(15, 2);
    const Candidates offered = fighterCandidates(vacancy.place);
    for (const Candidate& entry : offered) EXPECT_FALSE(PlaneController::isInPlace(entry.model.code));
    ASSERT_EQ(offered.front().model.code, heavensEdge);

    const Int chosen = offered.front().model.id;
    ASSERT_EQ(save(vacancy.filledWith(chosen)), success);
    EXPECT_EQ(PlaneData.find(replaced.id).place, 0);
    EXPECT_EQ(PlaneData.find(replaced.id).hangerPlace, 0);
    EXPECT_LT(PlayerData.force, forceBefore);

    // Logging in again loads what the server saved, so the checks below cover the stored formation
    // and not just the client's state after the save.
    client.logIn("900");
    EXPECT_EQ(PlaneData.find(chosen).place, replaced.place);
    EXPECT_EQ(inHangar(2), chosen);
    EXPECT_EQ(FormationData.planesOnHanger.at(-2).id, FormationData.planesOn.at(-2).id);
}

TEST_F(Placing, AUAVIsOneOfSixUnitsAndOneUAVFliesAtATimeAndABusyOneIsNotOffered) {
    const Candidates free = freeUAVs();
    EXPECT_EQ(uavVacancy({}).place, 0) << "six planes leave no room";
    // uavVacancy finds no place here, so the vacancy is built by hand to bring the seventh unit
    // before the server.
    EXPECT_EQ(save(Vacancy{Lineup::ofUnits(), 2}.filledWith(free[0].model.id)), badFormation) << "a seventh unit";

    const Int sixth = inHangar(6);
    Lineup fiveOfTheWing = Lineup::ofUnits();
    // A lineup lists a plane both by its cell and by its hangar slot, so it has to leave both
    // maps.
    fiveOfTheWing.onPlanes.erase(sixth);
    fiveOfTheWing.hangerOnPlanes.erase(sixth);
    ASSERT_EQ(save(fiveOfTheWing), success);
    ASSERT_EQ(save(uavVacancy({}).filledWith(free[0].model.id)), success);
    EXPECT_EQ(FormationData.planesOn.at(12).id, free[0].model.id) << "the cell that the sixth plane would take";
    EXPECT_EQ(fighterVacancy({}, {}).place, 0);
    EXPECT_EQ(save(Vacancy{Lineup::ofUnits(), 2, 6}.filledWith(sixth)), badFormation) << "a sixth plane beside it";

    // The second UAV replaces the first instead of counting as another unit. That frees free[0],
    // which can then serve as a helper below.
    ASSERT_EQ(save(uavVacancy({}).filledWith(free[1].model.id)), success);
    EXPECT_EQ(FormationData.planesOn.at(12).id, free[1].model.id);

    ASSERT_EQ(feedbackOn("Plane_UAVHelperPlace", {{"pos", 1}, {"planeId", inHangar(2)}, {"uavId", free[0].model.id}}),
              success);
    // Two UAVs are busy: free[1] flies in the formation and free[0] is a helper. Once both are
    // taken off, the count returns to its first value.
    EXPECT_EQ(freeUAVs().size(), free.size() - 2);
    EXPECT_EQ(feedbackOn("Plane_UAVHelperOffPlace", {{"uavId", free[0].model.id}}), success);
    EXPECT_EQ(feedbackOn("Plane_OffPlace", {{"planeId", free[1].model.id}}), success);
    EXPECT_EQ(freeUAVs().size(), free.size());
}

TEST_F(Placing, AUAVSavedAsASeventhUnitIsBackInTheHangarAtTheNextLogin) {
    const Int uav = freeUAVs().front().model.id;
    // The place is written straight into the stored player, since Plane_Place would refuse a
    // seventh unit. The login must then correct both the client's model and this stored record.
    client.account().player.edit("planes").edit(uav).set("place", 2);
    client.logIn("900");
    EXPECT_EQ(PlaneData.find(uav).place, 0);
    EXPECT_EQ(PlaneController::getPlaneInTeamNum(), FormationState::MAX_PLACE);
    EXPECT_EQ(client.account().player["planes"][uav]["place"], 0);
}

TEST_F(Placing, TheSandboxRefusesAnImpossibleFormation) {
    const Int spare = fighterCandidates(1).front().model.id;
    const Lineup present = Lineup::ofUnits();
    Lineup withoutMainPlane = present;
    withoutMainPlane.onPlanes.erase(inHangar(1));

    EXPECT_EQ(save(withoutMainPlane), badFormation);
    // The same spare serves in each attempt, because a refused save leaves it unplaced.
    EXPECT_EQ(save(Vacancy{present, 1, 7}.filledWith(spare)), badFormation) << "a seventh plane";
    EXPECT_EQ(save(Vacancy{present, -1}.filledWith(spare)), badFormation) << "a place that is taken";
    EXPECT_EQ(save(Vacancy{present, -7}.filledWith(spare)), levelTooLow);
    EXPECT_EQ(feedbackOn("Plane_OffPlace", {{"planeId", inHangar(2)}}), badFormation);
    // After all the refusals, the lineup read back from the cells must still hold the same planes
    // as the one taken at the start.
    EXPECT_EQ(Lineup::ofCells().onPlanes, present.onPlanes);
}

TEST_F(Placing, APartOrARuneFreesTheOneThatItReplaces) {
    const Plane before = PlaneData.find(inHangar(1));
    const Equipment part = freeEquipment(EQUIP_TYPE::HK).front();
    const Value reply = client.ask("Equip_PutOn", {{"equipId", part.id}, {"planeId", before.id}});
    EXPECT_EQ(reply["offEquipId"], before.equipAt(EQUIP_TYPE::HK));
    EXPECT_EQ(PlaneData.find(before.id).equipAt(EQUIP_TYPE::HK), part.id);

    // The rune is picked from those that fit position 1, so asking for position 2 must fail before
    // the same rune succeeds at position 1.
    const Int rune = RuneController::getCanEquipRuneList(before.id, 1).front().onlinedata.id;
    EXPECT_EQ(feedbackOn("Rune_PutOn", {{"bookId", rune}, {"planeId", before.id}, {"bookPosition", 2}}), doesNotFit);
    EXPECT_EQ(feedbackOn("Rune_PutOn", {{"bookId", rune}, {"planeId", before.id}, {"bookPosition", 1}}), success);
    EXPECT_EQ(PlaneData.find(before.id).runeAt(1), rune);
    // The copy in before still names the old rune, which must now belong to no plane.
    EXPECT_EQ(RuneController::getRuneRecordFromDataModel(before.runeAt(1))->onlinedata.planeId, 0);
}

TEST_F(Placing, APostedPlaneKeepsItsWholeKindOffPatrolButOnlyItselfOffTheTarmac) {
    const Plane posted = PlaneData.find(inHangar(1));
    const std::size_t onTarmacOffer = tarmacCandidates().size();
    ASSERT_EQ(feedbackOn("MilitaryBase_BasePlane", {{"planeId", std::to_string(posted.id)}, {"code", 1}}), success);

    // Patrol leaves out every plane that shares the posted plane's code, and every plane below
    // blue grade. The tarmac offer shrinks by just one.
    for (const Candidate& entry : patrolCandidates()) {
        EXPECT_NE(entry.model.code, posted.code);
        EXPECT_GE(entry.model.grade, ITEM_QUALITY::BLUE);
    }
    EXPECT_EQ(tarmacCandidates().size(), onTarmacOffer - 1);
}

} // namespace
} // namespace sortie::PlacementController
