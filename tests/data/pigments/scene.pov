union {
sphere {
<0,0,0>, a
translate <0,0,0>
pigment { rgb <0.5,0,0> }
}
}
sphere {
<0,0,0>, b
translate <0,0,0>
pigment { rgb <0.502,0,0> }
}
}
sphere {
<0,0,0>, c
translate <0,0,0>
pigment { rgbt <1,0,0,0.5> }
}
}
sphere {
<0,0,0>, d
translate <0,0,0>
pigment { rgb <1,0,0> }
}
}
sphere {
<0,0,0>, e
translate <0,0,0>
pigment { rgbt <1,0,0,0> }
}
}
sphere {
<0,0,0>, f
translate <0,0,0>
pigment { color rgb <0,1,0> }
}
}
sphere {
<0,0,0>, g
translate <0,0,0>
 pigment { rgb <0,1,0> }
}
}
sphere {
<0,0,0>, h
translate <0,0,0>
texture { T0 }
}
}
sphere {
<0,0,0>, i
translate <0,0,0>
pigment { rgb <0,1,0> } // rgbt
}
}
sphere {
<0,0,0>, j
translate <0,0,0>
pigment{rgb<0,0,1>}
}
}
sphere {
<0,0,0>, k
translate <0,0,0>
pigment { rgb <0.5 ,1,1> }
}
}
sphere {
<0,0,0>, l
translate <0,0,0>
pigment { rgb <0.333333,0.999,1.2> }
}
}
sphere {
<0,0,0>, m
translate <0,0,0>
pigment { rgb <-0.5,1e30,-1e30> }
}
}
sphere {
<0,0,0>, n
translate <0,0,0>
pigment { rgb <1,0.5,0> }
}
}
sphere {
<0,0,0>, o
translate <0,0,0>
