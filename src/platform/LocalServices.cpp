/*
 * Keeps settings under config and preferences under data, and gives the crash reporter and each
 * logged service its own file among the logs.
 */
#include "platform/LocalServices.h"

LocalServices::LocalServices(const AppFolders& folders)
    : settings(folders.config / "settings.conf"),
      preferences(folders.data / "preferences"),
      crashReporter(folders.Logs() / "crash-reports.jsonl"),
      analytics(folders.Logs() / "analytics.jsonl"),
      attribution(folders.Logs() / "attribution.jsonl"),
      social(folders.Logs() / "social.jsonl"),
      marketing(folders.Logs() / "marketing.jsonl") {}
