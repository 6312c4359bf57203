// Darwin's availability header, as far as Qt's headers need it here: nothing.
#ifndef VOSKARCOCOA_DARWIN_AVAILABILITY_H
#define VOSKARCOCOA_DARWIN_AVAILABILITY_H
#endif
