/*
 * Declares one function per feature and gathers them in `addAllRoutes`, which passes the same
 * router and backend to each in turn. A feature's function both prepares its tables and registers
 * its handlers, so one call at startup sets up the paths.
 */
#pragma once

namespace server {

struct Backend;
class Router;

// Each feature has a file here that creates its tables and adds its paths.

void addActivityRoutes(Router& router, Backend& backend);
void addAnalyticsRoutes(Router& router, Backend& backend);
void addCloudSaveRoutes(Router& router, Backend& backend);
void addExperimentRoutes(Router& router, Backend& backend);
void addFeedbackRoutes(Router& router, Backend& backend);
void addLevelPackageRoutes(Router& router, Backend& backend);
void addQuantileRoutes(Router& router, Backend& backend);
void addRewardCodeRoutes(Router& router, Backend& backend);
void addTravelRoutes(Router& router, Backend& backend);
void addUpdateRoutes(Router& router, Backend& backend);
void addUserRoutes(Router& router, Backend& backend);

// A function that is declared above but not called here still compiles, and its paths are simply
// not there. Handlers may keep a reference to `backend`, so it must outlive the router's use of
// them.
inline void addAllRoutes(Router& router, Backend& backend) {
    addActivityRoutes(router, backend);
    addAnalyticsRoutes(router, backend);
    addCloudSaveRoutes(router, backend);
    addExperimentRoutes(router, backend);
    addFeedbackRoutes(router, backend);
    addLevelPackageRoutes(router, backend);
    addQuantileRoutes(router, backend);
    addRewardCodeRoutes(router, backend);
    addTravelRoutes(router, backend);
    addUpdateRoutes(router, backend);
    addUserRoutes(router, backend);
}

}  // namespace server
