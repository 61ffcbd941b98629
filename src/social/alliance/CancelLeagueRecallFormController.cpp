/*
 * Lets a recall be called off from a screen that otherwise relies on
 * LeagueRecallInfoFormController. OnInit is the one step added: it runs the base class's set-up,
 * binds this class's own view and gives the confirm button its work.
 */
#include "social/alliance/CancelLeagueRecallFormController.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRConstant.h"
#include "data/rows/DRUnionclassright.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/LeagueMembers.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "panels/league/LeagueHelper.h"
#include "panels/reddots/RedDotController.h"
#include "panels/rename/ConfirmChangeNameFormController.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/social/Alliance.h"

namespace velmora {

void CancelLeagueRecallFormController::OnInit(const UserData& userData, UIForm& form) {
  LeagueRecallInfoFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ConfirmBtn->OnClick.Add(this, [this] {
    // The request goes out and both forms close at once, the member form first and then this one.
    // Nothing here waits for the server's answer, so a refusal would not keep the screen open.
    League::NcCancleLeagueRecall();
    UIExtension::CloseUIForm(UIFormId::LeagueMemberOperate);
    Close();
  });
}

}  // namespace velmora
