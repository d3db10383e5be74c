/*
 * Handles the claiming of task and mission gifts and the fields that update both kinds of task.
 * Each request is cut down to the one field that names its target: `score`, `taskCode` or
 * `missionCode`. Finishing a daily task stores the score, while a mission's gift is sorted into
 * planes and other items.
 */
#include "app/controller/DailyTaskController.h"
#include "app/controller/TaskMainController.h"
#include "app/data/Codes.h"
#include "app/data/DailyTaskData.h"
#include "app/manager/Protocols.h"

// Daily tasks, main missions and achievements.
namespace sortie {
namespace {

void storeDailyScore(const Value& content) {
    DailyTaskData.dailyTaskScore = content["dailyTaskScore"].toInt(DailyTaskData.dailyTaskScore);
}

/// This reply lists new planes among its items; the common fields want them apart.
Value separatePlanes(const Reply& reply) {
    Value result = reply.content;
    // Both lists start empty, so that a plane doesn't stay in `updateItems` as well.
    result.set("planeList", Value::list()).set("updateItems", Value::list());
    // Goes through the untouched reply, as the list in `result` has just been emptied. Of the
    // gains plane, item, plane, two end up in `planeList` and one in `updateItems`, in their old
    // order.
    for (const Value& gain : reply.content["updateItems"])
        result.edit(gain["type"].toInt() == TOOL_TYPE::PLANE ? "planeList" : "updateItems").push(gain);
    return result;
}

const MessageModule DailyTaskProtocol{
    "DailyTask",
    {
        {.method = "GetGift", .request = onlyFields({"score"}), .handler = DailyTaskController::GetGiftCallback},
        {.method = "FinishOneTask", .request = onlyFields({"taskCode"}), .reply = onSuccess(storeDailyScore)},
    }};

const MessageModule TaskMainProtocol{"TaskMain",
                                     {{.method = "GetGift",
                                       .request = onlyFields({"missionCode"}),
                                       .reply = separatePlanes,
                                       .handler = TaskMainController::GetGiftCallback}}};

const CommonField updateDailyMissions{"updateDailyMissions", DailyTaskController::updateDailyMissions};
const CommonField updateMissions{"updateMissions", TaskMainController::updateMissions};

} // namespace
} // namespace sortie
