#pragma once

// The JSON helpers of BaseController, apart so that only their callers compile the JSON library.
#include <nlohmann/json.hpp>
#include <string>

#include "core/BaseController.h"
#include "core/RecordJson.h"

template <class T>
std::string BaseController::SerializeObject(const T& object) {
    return RecordJson::Serialize(object);
}

template <class T>
T BaseController::CloneObject(const T& object) {
    return nlohmann::ordered_json::parse(SerializeObject(object)).template get<T>();
}
