#pragma once

#include "base/Enum.h"

namespace velmora {

// A member's rank, and its row in Unionclassright.
VELMORA_ENUM(ELeagueClass, LC_Member = 1, LC_GroupLeader, LC_Manager, LC_VicePresident, LC_President);

// A rank has right r when entry r - 1 of its Right list is above 0.
VELMORA_ENUM(ELeagueRight, UR_ChangeName = 1, UR_ChangeFlag, UR_MainLanguage, UR_ChangeMemberMarks, UR_ChangeNotice,
             UR_ChangeForeignNotice, UR_PromoteClass, UR_ReduceClass, UR_ExpelMember, UR_AllMail, UR_AdmittedTo,
             UR_MoveServer, UR_Dissolution, UR_ReceivingGifts, UR_DeleteDiplomaticMessages, UR_ShopPurchase,
             UR_RecruitmentSettings, UR_LeaveUnion, UR_SeeNotice, UR_SeePersonalInformation, UR_MonsterOpen);

}  // namespace velmora
