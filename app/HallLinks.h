#pragma once

// Connects the hall to the parts beside its floor (the guide, the theater
// list, the economy's windows) for the whole run.
void ConnectHallLinks();
