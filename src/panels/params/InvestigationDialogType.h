#pragma once

namespace velmora {

// The user data of the form InvestigationReport.
enum class InvestigationDialogType { Warninig = 1 };

}  // namespace velmora
