#pragma once

namespace velmar {

// Registers the records the account routes carry ("Address", "PersonalDataUser", "User").
// Called once at start-up.
void registerAccountRoutes();

}  // namespace velmar
