#include "data/table/DataTable.h"

#include "base/Format.h"

namespace velmora {

void DataTableBase::AddDataRows(std::span<const std::string_view> dataRowTexts) {
  Reserve(m_Positions.size() + dataRowTexts.size());
  m_Positions.reserve(m_Positions.size() + dataRowTexts.size());
  for (const std::string_view text : dataRowTexts) {
    const int id = AddDataRow(text);
    const size_t position = m_Positions.size();
    if (!m_Positions.try_emplace(id, position).second) {
      throw ClientCoreException(Format("Already exist '{0}' in data table '{1}'.", id, m_Type.TableFullName(m_Name)));
    }
    if (position == 0 || id < m_MinId) m_MinId = id;
    if (position == 0 || id > m_MaxId) m_MaxId = id;
  }
}

std::optional<size_t> DataTableBase::PositionOf(int id) const {
  const auto found = m_Positions.find(id);
  return found != m_Positions.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace velmora
