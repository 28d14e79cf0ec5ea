#pragma once
// The message boxes of a run that nobody can answer: on a platform without
// a screen (offscreen, minimal) a modal box would wait for ever. Each box is
// written to the standard error, title and text, and answered with its
// default button, as the recorder of the tests answers.

#include "common/platform/MessageService.h"

namespace printmod {

class MensajesDesatendidos : public platform::MessageRecorder {
public:
    platform::MessageAnswer show(const platform::MessageBoxRequest& request) override;
};

// True when the application's platform has no screen a person could see.
bool booPlataformaSinPantalla();

}  // namespace printmod
