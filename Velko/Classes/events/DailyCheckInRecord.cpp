/*
 * Reads and writes the claims under one key for each of the three kinds; both functions must use
 * the same keys, or stored claims are lost.
 */
#include "Velko/Classes/events/DailyCheckInRecord.h"

#include "engine/io/Json.h"

using namespace engine;

namespace orrin {

void from_json(const Json& json, DailyCheckInRecord& record) {
    readField(json, "giftbox", record.giftbox);
    readField(json, "common", record.common);
    readField(json, "vip", record.vip);
}

void to_json(Json& json, const DailyCheckInRecord& record) {
    json = {{"giftbox", record.giftbox}, {"common", record.common}, {"vip", record.vip}};
}

}  // namespace orrin
