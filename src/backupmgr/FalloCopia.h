#pragma once
// The run-time failure the backup library raises inside a procedure and
// catches at the procedure's edge (platform::guardedStep), where its text
// goes into the procedure's box.

#include "common/platform/RuntimeFailure.h"

namespace backupmgr {

class FalloCopia : public platform::RuntimeFailure {
public:
    using platform::RuntimeFailure::RuntimeFailure;
};

}  // namespace backupmgr
