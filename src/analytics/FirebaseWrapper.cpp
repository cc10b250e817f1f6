/*
 * Accepts each call and does nothing with it: the bodies are empty, so nothing is reported.
 */
#include "analytics/FirebaseWrapper.h"

// TODO(core)
void FirebaseWrapper::Initialize() {}
void FirebaseWrapper::Log(std::string_view) {}
void FirebaseWrapper::LogException(const std::exception&) {}
void FirebaseWrapper::SetCustomKey(std::string_view, std::string_view) {}
void FirebaseWrapper::SetUserId(std::string_view) {}
