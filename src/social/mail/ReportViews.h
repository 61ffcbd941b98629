// What the battle report's views have in common: their elements, their texts, the time they show and the body of
// their mail.
#pragma once

#include <string>
#include <string_view>

#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "messages/Mail.h"
#include "models/ModelManager.h"
#include "models/mail/MailList.h"

namespace velmora::report_views {

inline constexpr std::string_view kTimePattern = "yyyy-MM-dd HH:mm:ss";

inline ReferenceCollector& Elements(const Handle<SceneObject>& view) {
  return *view->GetComponent<ReferenceCollector>();
}

inline void SetText(ReferenceCollector& rc, std::string_view key, const ShownText& text) {
  rc.Get<Text>(key)->SetText(text);
}

inline Vector2Int CellOf(const Msg::PbVector2& pos) { return {pos.X, pos.Y}; }

// Nothing while the body has not come.
template <class Body>
Ref<Body> BodyOf(const Msg::PbMailHead& mail) {
  return ModelManager::Get<MailList>().GetMailBody(mail.MailType, mail.Id).As<Body>();
}

}  // namespace velmora::report_views
