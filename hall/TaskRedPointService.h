#pragma once

// The daily-task button's red dot: lit while any normal column can be
// claimed; the VIP column does not light it.
class TaskRedPointService {
public:
    // False without a save.
    bool CheckPoint() const;
};
