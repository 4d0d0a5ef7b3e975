// Calls a plug-in export the way the host does: arguments pushed on the stack, caller cleans up.
#include "HostCall.h"

extern "C" uint32_t HostCallThunk(const void* fn, const uint32_t* args, uint32_t count, int32_t* delta);

// Written in assembly so that nothing of the compiler's own stack handling hides a callee that pops
// its arguments (stdcall) or a wrong argument count: esp is compared across push, call and clean-up.
__asm__(".text\n"
        ".globl _HostCallThunk\n"
        "_HostCallThunk:\n"
        "  pushl %ebp\n"
        "  movl %esp, %ebp\n"
        "  pushl %ebx\n"
        "  pushl %esi\n"
        "  pushl %edi\n"
        "  movl 12(%ebp), %esi\n"
        "  movl 16(%ebp), %ecx\n"
        "  movl %esp, %ebx\n"
        "1:\n"
        "  testl %ecx, %ecx\n"
        "  jz 2f\n"
        "  pushl -4(%esi,%ecx,4)\n"
        "  decl %ecx\n"
        "  jmp 1b\n"
        "2:\n"
        "  call *8(%ebp)\n"
        "  movl 16(%ebp), %ecx\n"
        "  leal (%esp,%ecx,4), %edx\n"
        "  subl %ebx, %edx\n"
        "  movl 20(%ebp), %ecx\n"
        "  movl %edx, (%ecx)\n"
        "  movl %ebx, %esp\n"
        "  popl %edi\n"
        "  popl %esi\n"
        "  popl %ebx\n"
        "  popl %ebp\n"
        "  ret\n");

CallOutcome CallCdecl(const void* fn, const uint32_t* args, uint32_t count)
{
    CallOutcome out;
    out.result = HostCallThunk(fn, args, count, &out.stackDelta);
    return out;
}
