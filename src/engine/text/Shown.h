#pragma once

#include "engine/text/Markup.h"
