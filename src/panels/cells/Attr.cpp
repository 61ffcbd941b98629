/*
 * Shows an attribute's name and its formatted amount, joined by a plus sign, in one text.
 */
#include "panels/cells/Attr.h"

#include "base/Format.h"
#include "engine/ui/Text.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {

void Attr::Init() { m_View.Bind(RC()); }

void Attr::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const auto param = SetupWith<Param>(userData);
  // Without a Param the line keeps its former text.
  if (!param) return;
  m_View.AttrName->SetText(Format("{0} +{1}", StringHelper::GetAttrName(param->m_Type),
                                  StringHelper::GetFormatAttr(param->m_Type, param->m_Num)));
  // The amount is already part of the name text, so the separate number is emptied.
  m_View.AttrNum->SetText("");
}

}  // namespace velmora
