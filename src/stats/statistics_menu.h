// The statistics menu "STATISTIK-AUSWAHL" and its charts.
#pragma once

namespace stats {

void statisticsMenu();

}  // namespace stats
