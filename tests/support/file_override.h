// Tests run as the superuser, whose override of file permissions would hide what a user meets at
// a folder without read or search permission; this sets the override aside for a while.
#pragma once

namespace testing_support {

// While the object lives, permission bits bind even the superuser on this thread and on the
// threads it starts meanwhile (its override of file permissions is set aside), so a folder
// without read permission cannot be opened and one without search permission not entered.
class WithoutFileOverride {
public:
    WithoutFileOverride();
    ~WithoutFileOverride();
    WithoutFileOverride(const WithoutFileOverride&) = delete;
    WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;

private:
    unsigned savedEffective_[2] = {0, 0};
};

}  // namespace testing_support
