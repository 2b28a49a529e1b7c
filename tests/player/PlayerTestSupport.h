#pragma once

#include <string>
#include <vector>

#include "engine/Array.h"
#include "model/VisitRow.h"

namespace playertest {

// A complete "friend_%d" object, as JSON text.
inline std::string friendObject(int id, int memberId, int status, const std::string& name = "Aoi") {
    return "{\"friend_id\":" + std::to_string(id) + ",\"friend_member_id\":" + std::to_string(memberId) +
           ",\"status\":" + std::to_string(status) + ",\"friend_member_name\":\"" + name +
           "\",\"friend_member_total_experience\":100,\"friend_member_sign_in_stamp\":1700000000}";
}

// A complete "info_%d" object of a cleaning visit (type 2).
inline std::string infoObject(int id, int status = 0) {
    return "{\"info_id\":" + std::to_string(id) + ",\"info_type\":2,\"info_status\":" + std::to_string(status) +
           ",\"info_timestamp\":1700000000,\"info_other_member_id\":5,\"info_other_member_name\":\"Ren\"}";
}

// Members "<prefix>0" ... of the objects, for an answer's braces.
inline std::string numbered(const std::string& prefix, const std::vector<std::string>& objects) {
    std::string text;
    for (size_t i = 0; i < objects.size(); ++i) {
        if (i) text += ",";
        text += "\"" + prefix + std::to_string(i) + "\":" + objects[i];
    }
    return text;
}

inline std::vector<int> rowIds(const engine::Array* rows) {
    std::vector<int> ids;
    for (engine::Ref* row : *rows) ids.push_back(static_cast<VisitRow*>(row)->getId());
    return ids;
}

}  // namespace playertest
