#pragma once

#include "engine/jobs/job.h"
#include "screens/shell/screen_settings.h"

// A diagnostic: asks the messaging platform for an access token and logs one warning line on how that went. Neither
// the secret nor the token gets into the log.
engine::Job CheckWXCanAdTask(ScreenSettings settings);
