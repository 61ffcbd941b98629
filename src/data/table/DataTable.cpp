#include "data/table/DataTable.h"

#include "base/Format.h"

namespace velmora {

void DataTableBase::AddDataRows(std::span<const std::string_view> dataRowTexts) {
  Reserve(m_Positions.Size() + dataRowTexts.size());
  m_Positions.Reserve(m_Positions.Size() + dataRowTexts.size());
  for (const std::string_view text : dataRowTexts) {
    const int id = AddDataRow(text);
    const size_t position = m_Positions.Size();
    if (!m_Positions.Add(id, position)) {
      throw ClientCoreException(Format("Already exist '{0}' in data table '{1}'.", id, m_Type.TableFullName(m_Name)));
    }
    if (position == 0 || id < m_MinId) m_MinId = id;
    if (position == 0 || id > m_MaxId) m_MaxId = id;
  }
}

}  // namespace velmora
