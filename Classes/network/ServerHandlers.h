#pragma once

#include "engine/Ref.h"
#include "network/JsonMap.h"

// The handlers of a server command: member functions of the target object.
// A null member function means "none".

// Result code 0; the map is the handler's own copy.
typedef void (engine::Ref::*JsonHandler)(JsonMap);
// A business error.
typedef void (engine::Ref::*ErrorHandler)();
// A transport failure (offline or time-out), with the request record; with
// null when the device was found offline before anything was sent.
typedef void (engine::Ref::*RequestHandler)(engine::Ref*);

#define jsonhandler_sel(_SELECTOR) static_cast<JsonHandler>(&_SELECTOR)
#define errorhandler_sel(_SELECTOR) static_cast<ErrorHandler>(&_SELECTOR)
#define requesthandler_sel(_SELECTOR) static_cast<RequestHandler>(&_SELECTOR)
