// The object runtime's and Foundation's scalar types, as the platform spells
// them, where the simulation stands in for both.
#ifndef VOSKARCOCOA_SIMULATIONOBJCTYPES_H
#define VOSKARCOCOA_SIMULATIONOBJCTYPES_H

typedef unsigned long NSUInteger;
typedef long NSInteger;
typedef signed char BOOL;
constexpr BOOL YES = 1;
constexpr BOOL NO = 0;
typedef NSUInteger NSStringEncoding;

#endif // VOSKARCOCOA_SIMULATIONOBJCTYPES_H
