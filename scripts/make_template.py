#!/usr/bin/env python3
"""Writes resources/doz2ede_template.xml, the preset template every converted
patch starts from: all parameters of the instrument with their defaults.

Run it only after a deliberate change of the parameter set; the test suite
checks the committed document against its own copy of these tables.
"""
import os
import sys

GLOBALS = [
    ("MasterVol", "1.0"), ("SingleMultiPatch", "0.0"), ("SingleVoice", "0.0"),
    ("SinglePolyphony", "12.0"), ("Detune", "0.0"), ("Spread", "0.0"),
    ("SingleUnison", "0.0"), ("macro1", "0.0"), ("macro2", "0.0"), ("macro3", "0.0"),
    ("macro4", "0.0"), ("PressureRise", "0.0"), ("PressureFall", "0.0"),
    ("KeytrackStart", "36.0"), ("KeytrackRange", "2.0"), ("TimbreCurve", "0.0"),
    ("TimbreSmooth", "0.0"), ("ProcessorSag", "0.0"),
]

EFFECTS = [
    ("Rate", "0.5"), ("Shape", "0.0"), ("Smooth", "0.0"), ("Amp", "0.0"),
    ("VibRateModSource", "0.0"), ("VibRateModDepth", "0.0"), ("VibAmpModSource", "0.0"),
    ("VibAmpModDepth", "0.0"), ("DelayTimeLeft", "0.4000000059604645"),
    ("DelayTimeRight", "0.4000000059604645"), ("DelayHPF", "0.5"), ("DelayFeedback", "0.5"),
    ("DelayVolume", "0.2957788109779358"), ("DelaySync", "1.0"), ("DelayTimeLink", "0.0"),
    ("DelayCrossfeed", "0.0"), ("DelayModFreq", "0.5"), ("DelayModDepth", "0.3968254327774048"),
    ("DelayToggle", "0.0"), ("ReverbPredelay", "0.07999999821186066"),
    ("ReverbSize", "0.6100000143051147"), ("ReverbDecay", "0.449999988079071"),
    ("ReverbDamping", "0.0"), ("ReverbModFreq", "1.528476357460022"),
    ("ReverbModDepth", "0.25"), ("ReverbMix", "0.4899999797344208"), ("ReverbToggle", "0.0"),
]


def voice_suffixes():
    """(suffix, default, routing) in block order; routing is (source, amt) or None."""
    s = [
        ("MixerEnable", "1.0"), ("MixerReverbSend", "0.0"), ("MixerDelaySend", "0.0"),
        ("MixerTranspose", "0.0"), ("MixerDetune", "0.0"), ("MixerPan", "0.0"),
        ("MixerVolume", "0.800000011920929"), ("MixerZoneSelect", "1.0"),
        ("LagRetrigger", "0.0"), ("LagRateSync", "0.0"), ("LagRate", "0.5"),
        ("LagMode", "0.0"), ("LagInput", "1.0"),
        ("VCO2FMVCO1Depth", "0.0"), ("VCO2FMVCFDepth", "0.0"),
    ]
    s = [(k, v, None) for k, v in s]
    for n in (1, 2):
        vco = [("Frequency", "0.1904762089252472"), ("Detune", "0.0"), ("PulseWidth", "0.5"),
               ("TriangleOn", "0.0"), ("SawOn", "1.0"), ("PulseOn", "0.0"), ("Volume", "1.0"),
               ("KeyInput", "1.0"), ("LagInput", "0.0"), ("VibOn", "0.0"), ("PBendOn", "1.0")]
        if n == 2:
            vco += [("NoiseOn", "0.0"), ("HardSync", "0.0")]
        s += [("VCO%d%s" % (n, k), v, None) for k, v in vco]
    s += [
        ("VCFVibOn", "0.0", None), ("VCFPBendOn", "0.0", None),
        ("VCFFrequency", "2.0", ("12", "0.0")), ("VCFResonance", "0.0", None),
        ("VCFMode", "3.0", None), ("VCFVCA1", "0.0", ("11", "1.0")), ("VCFVCA2", "1.0", None),
        ("VCFKeyInput", "0.0", None), ("VCFLagInput", "0.0", None),
    ]
    for n in range(1, 6):
        sustain = "0.4761905074119568" if n <= 2 else "0.4761904776096344"
        env = [("DelayTime", "0.0", None), ("AttackTime", "0.0", None),
               ("DecayTime", "0.1587301641702652", None), ("SustainLevel", sustain, None),
               ("ReleaseTime", "0.1587301641702652", None),
               ("Amp", "1.0", ("2", "0.0") if n <= 2 else None),
               ("MultiOn", "1.0", None), ("ResetOn", "0.0", None), ("FreeOn", "0.0", None),
               ("DADROn", "0.0", None), ("LFOTrigOn", "0.0", None), ("GatedOn", "0.0", None)]
        s += [("ENV%d%s" % (n, k), v, r) for k, v, r in env]
    for n in range(1, 6):
        lfo = [("Rate", "0.523809552192688"), ("Phase", "0.0"), ("Shape", "0.0"),
               ("Smooth", "0.0"), ("Amp", "1.0"), ("RateSync", "0.0"), ("Retrigger", "0.0"),
               ("SampleAndHoldInput", "0.0")]
        s += [("LFO%d%s" % (n, k), v, None) for k, v in lfo]
    for n in range(1, 4):
        p3, p4 = ("0.4920635223388672", "0.7386792898178101") if n == 1 else ("0.5", "0.75")
        trk = [("Input", "1.0"), ("Point1", "0.0"), ("Point2", "0.2380952537059784"),
               ("Point3", p3), ("Point4", p4), ("Point5", "1.0"), ("Stepped", "0.0")]
        s += [("Tracker%d%s" % (n, k), v, None) for k, v in trk]
    for n in range(1, 5):
        ramp = [("LFOTrigOn", "0.0"), ("GatedOn", "0.0"), ("MultiOn", "0.0"),
                ("RateSync", "0.0"), ("Rate", "0.0"), ("Curve", "0.0"), ("Amp", "1.0")]
        s += [("Ramp%d%s" % (n, k), v, None) for k, v in ramp]
    return s


def parameters():
    params = [(k, v, None) for k, v in GLOBALS]
    for voice in range(1, 13):
        params += [("V%d%s" % (voice, k), v, r) for k, v, r in voice_suffixes()]
    params += [(k, v, None) for k, v in EFFECTS]
    for zone in range(1, 7):
        for k, v in [("Enable", "1.0"), ("RangeLow", "0.0"), ("RangeHigh", "127.0"),
                     ("KeyMode", "0.0"), ("ArpRate", "0.0"), ("ArpDirection", "0.0")]:
            params.append(("Zone%d%s" % (zone, k), v, None))
    return params


def document():
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '',
        '<patch>',
        '  <metadata name="doz2ede_template" author="Quorrin Software" collection="User"'
        ' notes="Template for doz2ede conversion."',
        '            category="" types="" timbres="" favourite="0" instrument="Pellidor"',
        '            instrument-version="0.0.6"/>',
        '  <parameter_data>',
    ]
    for pid, value, routing in parameters():
        if routing is None:
            lines.append('    <PARAM id="%s" value="%s"/>' % (pid, value))
        else:
            lines += [
                '    <PARAM id="%s" value="%s">' % (pid, value),
                '      <MODULATION>',
                '        <MAPPING slot="0" source="%s" amt="%s" quant="0"/>' % routing,
                '      </MODULATION>',
                '    </PARAM>',
            ]
    lines += ['  </parameter_data>', '</patch>']
    return "\n".join(lines) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "doz2ede_template.xml")
    assert len(parameters()) == 2445
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write(document())


if __name__ == "__main__":
    main()
