"""The programs whose repairs are compared, each as a command line and the
exit statuses that mean it delivered a document. An output left behind with
any other status, or after a time-out, is not scored: the program said it
failed, and a user would not take that file."""
import os
from dataclasses import dataclass

from runner import run


@dataclass(frozen=True)
class Repairer:
    name: str
    argv: tuple           # "{src}" for the source, "{out}" inside an argument for the output
    accepted: frozenset   # exit statuses after which the output counts

    def repair(self, src, out, timeout):
        """'ok', 'failed' or 'timeout', the exit status and the seconds."""
        argv = [src if a == "{src}" else a.replace("{out}", out) for a in self.argv]
        result = run(argv, timeout, cwd=os.path.dirname(out))
        if result.timed_out:
            status = "timeout"
        elif result.code in self.accepted and os.path.isfile(out) and os.path.getsize(out) > 0:
            status = "ok"
        else:
            status = "failed"
        if status != "ok" and os.path.exists(out):
            os.remove(out)
        return status, result.code, result.seconds


def repairers(quillon):
    return {
        "quillon": Repairer("quillon", (quillon, "--quiet", "{src}", "-o", "{out}"), frozenset({0})),
        # qpdf exits 3 when it had to recover and wrote the document anyway.
        "qpdf": Repairer("qpdf", ("qpdf", "{src}", "{out}"), frozenset({0, 3})),
        "mutool": Repairer("mutool", ("mutool", "clean", "{src}", "{out}"), frozenset({0})),
        "gs": Repairer("gs", ("gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite",
                              "-sOutputFile={out}", "{src}"), frozenset({0})),
    }
