#pragma once

#include <stdexcept>
#include <string>

namespace Ostrel::Shared
{

// The library's failures, one class per kind of fault; what() is the fixed text of the fault.
class SystemException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

#define OSTREL_EXCEPTION(Name, Base)                                                                         \
    class Name : public Base                                                                                 \
    {                                                                                                        \
    public:                                                                                                  \
        using Base::Base;                                                                                    \
    }

OSTREL_EXCEPTION(ArgumentException, SystemException);
OSTREL_EXCEPTION(ArgumentNullException, ArgumentException);
OSTREL_EXCEPTION(ArgumentOutOfRangeException, ArgumentException);
OSTREL_EXCEPTION(InvalidOperationException, SystemException);
OSTREL_EXCEPTION(NotSupportedException, SystemException);
OSTREL_EXCEPTION(FormatException, SystemException);
OSTREL_EXCEPTION(OverflowException, SystemException);
OSTREL_EXCEPTION(NullReferenceException, SystemException);
OSTREL_EXCEPTION(KeyNotFoundException, SystemException);
OSTREL_EXCEPTION(IOException, SystemException);
OSTREL_EXCEPTION(FileNotFoundException, IOException);
OSTREL_EXCEPTION(CryptographicException, SystemException);

#undef OSTREL_EXCEPTION

} // namespace Ostrel::Shared
