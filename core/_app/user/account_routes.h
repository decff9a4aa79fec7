#pragma once

namespace velmar {

// Registers the records the account routes carry ("Address", "PersonalDataUser", "User") and
// the record fetcher's loaders for "profile" and "address". Called once at start-up.
void registerAccountRoutes();

}  // namespace velmar
