// How a state header's list of globals becomes its declarations; state/reset.cpp expands the same
// lists into resetState's assignments.
#pragma once

#define TL_DECLARE_VALUE(type, name, start) inline constinit type name = start;
#define TL_DECLARE_OBJECT(type, name) inline type name;
