#pragma once

// What the source file of nearly any rule needs: the run, its entities, the helpers and the tables.
#include "base/Containers.h"
#include "base/Numeric.h"
#include "pve/core/PveLog.h"
#include "pve/core/entities/HeroEntity.h"
#include "pve/core/rules/EntityHelper.h"
#include "pve/core/rules/GlobalInterfaceHelper.h"
#include "pve/core/rules/TargetSelector.h"
#include "pve/core/run/ClientEvents.h"
#include "pve/core/run/Pve.h"
#include "pve/core/save/ClassRegistry.h"
#include "pve/core/skills/SkillBase.h"
