#pragma once
// The handlers' tests run on a started, shown main window.

#include "started_window_test.h"

class HandlerTest : public StartedWindowTest {};
